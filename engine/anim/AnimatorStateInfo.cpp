/*
 * Answers name and tag queries by hashing the text and comparing it with the hashes in the
 * snapshot.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include "engine/anim/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    // A default snapshot has zero hashes, so the last test stops a name that hashes to 0 from
    // matching it.
    return (hash == fullPathHash || hash == shortNameHash) && shortNameHash != 0;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace engine
