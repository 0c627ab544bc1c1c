#pragma once

namespace tavik {

// The process's one T, built on first use and never destroyed, so that destructors and threads that run during the
// exit can still reach it.
template <class T>
T& lasting() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace tavik
