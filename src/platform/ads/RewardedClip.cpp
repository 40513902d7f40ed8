/*
 * Runs one rewarded advert from construction to at most one outcome: watched to the end, closed
 * early or failed. Two timers drive it, one counting the seconds down and one bringing a requested
 * failure, while the QML picture reads its properties and calls close and click on it. Each
 * outcome goes through End first, which stops both timers and clears _isPlaying, and only then
 * reaches the listener.
 */
#include "platform/ads/RewardedClip.h"

#include "platform/overlay/SystemOverlay.h"

#include <QQuickItem>

namespace {

// Shorter than the clip's 15 seconds, so a requested failure comes before the countdown can end.
constexpr TimeSpan FailureDelay = 1s;

/// A networks' own look: a plain player over the whole window, unlike any screen of the game.
const QByteArray Picture = R"(
import QtQuick

Rectangle {
    id: root
    required property QtObject clip
    color: "#101010"

    Rectangle {
        id: stage
        anchors.centerIn: parent
        width: parent.width
        height: width * 9 / 16
        gradient: Gradient {
            GradientStop { position: 0; color: "#2d6cdf" }
            GradientStop { position: 1; color: "#8e3fc0" }
        }

        Rectangle {
            id: ball
            width: 36
            height: 36
            radius: 18
            color: "#ffd54a"
            y: (stage.height - height) / 2
            SequentialAnimation on x {
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: stage.width - ball.width; duration: 1600; easing.type: Easing.InOutSine }
                NumberAnimation { from: stage.width - ball.width; to: 0; duration: 1600; easing.type: Easing.InOutSine }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            text: "Sample advert"
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }

        MouseArea {
            objectName: "adPicture"
            anchors.fill: parent
            onClicked: root.clip.click()
        }
    }

    Rectangle {
        x: 12
        y: 20
        width: badge.implicitWidth + 12
        height: 24
        radius: 3
        color: "#ffd54a"
        Text {
            id: badge
            anchors.centerIn: parent
            text: "Ad \u00b7 " + root.clip.network
            color: "#101010"
            font.pixelSize: 13
        }
    }

    Text {
        anchors.right: closeControl.left
        anchors.rightMargin: 8
        anchors.verticalCenter: closeControl.verticalCenter
        text: "Reward in " + root.clip.secondsLeft + " s"
        color: "white"
        font.pixelSize: 15
    }

    Rectangle {
        id: closeControl
        objectName: "closeAd"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        width: 44
        height: 44
        radius: 22
        color: "#60000000"
        border.color: "white"
        Accessible.role: Accessible.Button
        Accessible.name: "Close the advert"
        Text {
            anchors.centerIn: parent
            text: "\u2715"
            color: "white"
            font.pixelSize: 18
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.clip.close()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        height: 4
        width: parent.width * (1 - root.clip.secondsLeft / root.clip.duration)
        color: "#ffd54a"
    }
}
)";

} // namespace

RewardedClip::RewardedClip(QString network, Listener listener, const QString& failure, QObject* parent)
    : QObject(parent), _network(std::move(network)), _listener(std::move(listener)) {
    _countdown.Every(1s, [this] { CountDown(); });
    if (!failure.isEmpty()) {
        _failure.Once(FailureDelay, [this, failure] {
            End();
            _listener.onFailed(failure);
        });
    }
    _picture = SystemOverlay::Show(Picture, {{u"clip"_s, QVariant::fromValue<QObject*>(this)}});
    // Runs before the constructor returns, so the listener hears of the start before the creator
    // has the pointer.
    _listener.onStarted();
}

// Destroying a clip that still plays takes its picture down but tells the listener nothing.
RewardedClip::~RewardedClip() {
    End();
}

void RewardedClip::close() {
    // The picture outlives End until the event loop deletes it, so a late tap can still arrive;
    // the flag keeps it from reporting a second outcome.
    if (_isPlaying) {
        End();
        _listener.onEnded(false);
    }
}

void RewardedClip::click() {
    if (_isPlaying) {
        _listener.onClicked();
    }
}

void RewardedClip::CountDown() {
    // From 15, the first fourteen ticks leave 14 down to 1 and refresh the picture; the fifteenth
    // reaches 0 and ends the clip as watched, without another changed.
    if (--_secondsLeft > 0) {
        emit changed();
        return;
    }
    End();
    _listener.onEnded(true);
}

// May run more than once, as the destructor calls it again after an outcome.
void RewardedClip::End() {
    _isPlaying = false;
    _countdown.Stop();
    _failure.Stop();
    // Null when no picture was shown or it is gone already, as a QPointer clears itself.
    if (_picture) {
        _picture->deleteLater();
    }
}
