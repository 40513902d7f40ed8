/*
 * Plays the library's click effect, or nothing when there is no AudioManager.
 */
#include "ui/audio/UiButtonClickSound.h"

#include "platform/core/Strings.h"
#include "ui/audio/AudioManager.h"

void UiButtonClickSound::Play() const {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySfx(u"click"_s);
    }
}
