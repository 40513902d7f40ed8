import QtQuick
import Kickvale.Ui

Backdrop {
    id: root

    required property MenuHeader header
    required property MenuManager menu

    objectName: "Menu"
    anchors.fill: parent

    MenuPager {
        anchors.top: headerBar.bottom
        anchors.bottom: navigationBar.top
        width: root.width
        menu: root.menu
    }

    MenuHeaderBar {
        id: headerBar

        width: root.width
        header: root.header
    }

    Rectangle {
        id: navigationBar

        anchors.bottom: parent.bottom
        width: root.width
        height: 64
        color: Theme.night

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.nightBright
        }

        NavBarButton {
            objectName: "navShop"
            menu: root.menu
            pageIndex: 0
            icon: "storefront"
            text: "فروشگاه"
            badgeId: "shop"
        }

        NavBarButton {
            objectName: "navMarket"
            menu: root.menu
            pageIndex: 1
            icon: "swap-horizontal-bold"
            text: "نقل و انتقالات"
            badgeId: "transfer_market"
        }

        NavBarButton {
            objectName: "navHome"
            menu: root.menu
            pageIndex: 2
            icon: "soccer-field"
            text: "خانه"
        }

        NavBarButton {
            objectName: "navTeam"
            menu: root.menu
            pageIndex: 3
            icon: "clipboard-account"
            text: "مربیگری"

            TutorialTarget {
                targetId: TutorialIds.NavCoachingButton
            }
        }
    }
}
