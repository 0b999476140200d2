/*
 * Scans the scene's clip records in order; a matching tag without a clip is passed over, so a
 * later record can still answer.
 */
#include "ui/AudioController.h"

double AudioController::GetAudioLength(const std::string& audioName) const {
    for (const auto& record : AudioClips) {
        if (record.tag == audioName && record.clip) return record.clip->Length();
    }
    return 0;
}
