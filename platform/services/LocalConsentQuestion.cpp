/*
 * Hands the answer to the callback before destroying the object that holds it.
 */
#include "platform/services/LocalConsentQuestion.h"

namespace Engine::Services {

void LocalConsentQuestion::Answer(bool accepts) {
    if (Object().IsDoomed())
        return;
    onAnswer(accepts);
    Object().Destroy();
}

} // namespace Engine::Services
