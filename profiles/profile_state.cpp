// Claiming the dot buffers at start-up: all three or none.
#include "profiles/profile_state.h"

#include <new>

namespace profiles {

bool claim_dot_buffers(ProfileState& state) {
  try {
    for (auto* buffer : {&state.profile, &state.previous_ring, &state.current_ring})
      buffer->assign(DOT_CAPACITY, model::Point3{0.0f, 0.0f, 0.0f});
  } catch (const std::bad_alloc&) {
    // When the third assign throws, the first two buffers already hold 100 points each; the fresh
    // state empties them too.
    state = ProfileState{};
    return false;
  }
  return true;
}

// Judged by size alone, so a default state counts as unclaimed and generate_from_profile returns
// before touching the buffers.
bool dot_buffers_claimed(const ProfileState& state) {
  for (const auto* buffer : {&state.profile, &state.previous_ring, &state.current_ring})
    if (buffer->size() < DOT_CAPACITY) return false;
  return true;
}

}  // namespace profiles
