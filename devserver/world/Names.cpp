/*
 * Makes Persian names for coaches and footballers by picking from fixed lists with the caller's
 * dice, so dice in the same state give the same name.
 */
#include "devserver/world/Names.h"

#include "devserver/Literals.h"
#include "devserver/world/Dice.h"

namespace devserver {
namespace {

// Split at each space, so a piece of text that continues on the next line must end with one, or
// two names would run together.
const QStringList GivenNames =
    u"آرش آرمان آرین اردلان اشکان امید ایمان بابک بردیا برزو بهنام بهراد پارسا پدرام پویا پیمان تورج جاوید دانیال "
    "رامین رضا روزبه سام سامان سپهر سروش سهراب سیاوش سینا شایان شهاب فرزاد فرهاد کامران کاوه کسری کیان مازیار مانی "
    "مهراد میلاد نوید نیما هومن یاشار"_s.split(u' ');

const QStringList FamilyNames =
    u"آذری آریا افشار البرزی امیدوار بهاری بهرامی پارسی پاکزاد پناهی تابان توانا جاودان خرسند دادگر دلاور راد رستگار "
    "روشن زند سپهری سرمدی سهرابی شایگان شکیبا صبوری فرهمند فروزان کاویانی کوشا کیانی گلزار مهرآیین مهرگان نامدار "
    "نوری نیکنام وفادار هوشمند یگانه"_s.split(u' ');

} // namespace

QString CoachName(Dice& dice) {
    return u"مربی "_s + dice.Pick(GivenNames);
}

QString FootballerName(Dice& dice) {
    // Picked in a statement of its own, because C++ does not fix the order of two picks within one
    // sum, and the name would depend on it.
    const QString given = dice.Pick(GivenNames);
    return given + u' ' + dice.Pick(FamilyNames);
}

} // namespace devserver
