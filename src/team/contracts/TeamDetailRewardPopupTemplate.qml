import QtQuick
import Kickvale.Ui
import Kickvale.Team

Sheet {
    id: root

    required property TeamDetailRewardPopup popup

    title: "پاداش‌های پایان فصل"
    onCloseClicked: root.popup.Close()

    ContractRewardRow {
        objectName: "MetTarget"
        reward: root.popup.metTargetRow
        title: "رسیدن به هدف فصل"
        icon: "bullseye-arrow"
        tone: Theme.green
    }
    ContractRewardRow {
        objectName: "Champion"
        visible: root.popup.isChampionGoal
        reward: root.popup.championRow
        title: "پاداش قهرمانی"
        icon: "trophy"
        tone: Theme.amber
    }
    ContractRewardRow {
        objectName: "ExceedPerRank"
        visible: !root.popup.isChampionGoal
        reward: root.popup.exceedPerRankRow
        title: "برای هر رتبه بالاتر از هدف"
        icon: "chevron-double-up"
        tone: Theme.blue
    }
    ContractRewardRow {
        objectName: "Unachieved"
        visible: !root.popup.isChampionGoal
        reward: root.popup.unachievedRow
        title: "نرسیدن به هدف فصل"
        icon: "trending-down"
        tone: Theme.neutral
    }
}
