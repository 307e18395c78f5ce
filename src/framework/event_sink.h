#pragma once

#include "framework/dispatch.h"

#include <ocidl.h>

#include <functional>

// Listens to the events of one dispatch interface of an object, for as long as it lives.
class CEventSink
{
public:
    using Listener = std::function<void(DISPID event, const DispatchArguments& arguments)>;

    CEventSink(IUnknown* source, REFIID events, Listener listener);
    CEventSink(const CEventSink&) = delete;
    CEventSink& operator=(const CEventSink&) = delete;
    ~CEventSink();

    bool IsConnected() const { return static_cast<bool>(m_point); }

private:
    class Receiver;

    ComPtr<Receiver> m_receiver;
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};
