#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

struct MatchEventDto;

/// Where the ball is and who attacks. Positions are fractions of the pitch, from its top left corner.
class LiveMatchPitchView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the LiveMatchPopup")
    Q_PROPERTY(bool homeAttacks MEMBER _homeAttacks NOTIFY changed)
    Q_PROPERTY(bool awayAttacks MEMBER _awayAttacks NOTIFY changed)
    Q_PROPERTY(QString activity MEMBER _activity NOTIFY changed)
    Q_PROPERTY(QPointF ball READ Ball NOTIFY moved)
    Q_PROPERTY(QPointF velocity MEMBER _velocity NOTIFY moved)

public:
    /// Sends the ball to the event, or without one to the centre. `sideName` is the side that it is credited to.
    void ShowMinute(int minute, const MatchEventDto* event, bool secondHalf, const QString& sideName);
    void Move(double dt);
    void SnapToTarget();

    QPointF Ball() const { return _currentNormalized; }
    bool IsAtRest() const { return _currentNormalized == _targetNormalized && _velocity.isNull(); }

    static constexpr QPointF Centre{0.5, 0.5};

signals:
    void changed();
    void moved();

private:
    QPointF _targetNormalized = Centre;
    QPointF _currentNormalized = Centre;
    QPointF _velocity;
    QString _activity;
    bool _homeAttacks = false;
    bool _awayAttacks = false;
};
