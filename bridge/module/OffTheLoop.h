#pragma once

namespace zarvo::bridge {

/// Tells the host, once for the whole process, that a call came from a thread other than the one
/// that turns the run loop. The library takes no locks, so such a call races with the frames. Any
/// thread.
void tellCallOffTheLoop();

}  // namespace zarvo::bridge
