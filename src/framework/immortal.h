#pragma once

// The one instance of T, built on first use and never destroyed. A worker may be terminated at shutdown;
// a destructor at exit would then meet half-changed containers, or wait inside the system for a lock that
// nobody will release. Windows reclaims it all anyway.
template <typename T>
T& Immortal()
{
    static T& instance = *new T;
    return instance;
}
