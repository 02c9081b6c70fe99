#pragma once

namespace zarvo::test {

/// Makes the allocation after `count` more on this thread throw std::bad_alloc, once; -1 lets every
/// allocation be. The program that includes this links its replacement of operator new.
void FailAllocationAfter(long count);

}  // namespace zarvo::test
