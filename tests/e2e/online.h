#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <wininet.h>

// On a machine without any network the program asks no server, not even one on the machine itself.
inline testing::AssertionResult IsOnline()
{
    DWORD connection = 0;
    if (InternetGetConnectedState(&connection, 0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "this test needs a network interface besides loopback";
}
