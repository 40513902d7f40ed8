/*
 * Seeds the generator with the purpose's code points, followed by the seed.
 */
#include "devserver/world/Dice.h"

namespace devserver {

Dice::Dice(const QString& purpose, quint32 seed) {
    QList<quint32> words = purpose.toUcs4();
    words.append(seed);
    _generator = QRandomGenerator(words.constData(), words.size());
}

} // namespace devserver
