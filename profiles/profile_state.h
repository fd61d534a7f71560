// The profile generator's own state for the whole run: the three dot
// buffers that start-up claims (the profile as captured or taken from a
// profile shape, and the two rings a band is built between).
#pragma once

#include <vector>

#include "model/transform.h"

namespace profiles {

// Dots a profile holds; a ring has as many points as the profile.
constexpr int DOT_CAPACITY = 100;

struct ProfileState {
  // Each DOT_CAPACITY points once claimed. The profile's dots are in screen
  // pixels while a free capture runs and in scene units from the generation
  // on; the buffers keep their contents between uses.
  std::vector<model::Point3> profile, previous_ring, current_ring;
};

// Claims the three buffers; false when memory runs out, with none claimed.
bool claim_dot_buffers(ProfileState& state);
bool dot_buffers_claimed(const ProfileState& state);

}  // namespace profiles
