#pragma once

#include <stdexcept>

namespace zarvo::test {

/// For the queries that a stand-in has no answer to.
[[noreturn]] inline void notStubbed() {
    throw std::logic_error("the stand-in cannot answer this");
}

}  // namespace zarvo::test
