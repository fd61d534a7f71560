// The processes a test has started and not yet reaped, running or zombies:
// a program stopped and waited for leaves none.
#pragma once

namespace tests {

int child_processes();

}  // namespace tests
