#include "env/app_state.h"

#include <cassert>

namespace {

AppState* g_current = nullptr;

} // namespace

AppState::AppState()
{
    assert(!g_current);
    g_current = this;
}

AppState::~AppState()
{
    g_current = nullptr;
}

AppState& CurrentApp()
{
    assert(g_current);
    return *g_current;
}
