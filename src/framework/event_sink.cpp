#include "framework/event_sink.h"

// What the source holds. It can outlive the sink, and is deaf from then on.
class CEventSink::Receiver : public CDispatchObject
{
public:
    Receiver(REFIID events, Listener listener) : m_events(events), m_listener(std::move(listener)) {}

    void Stop() { m_stopped = true; }

    STDMETHODIMP QueryInterface(REFIID id, void** result) override
    {
        return CDispatchObject::QueryInterface(id == m_events ? IID_IDispatch : id, result);
    }

private:
    HRESULT CallMethod(DISPID event, const DispatchArguments& arguments, CComVariant&) override
    {
        if (!m_stopped)
            m_listener(event, arguments);
        return S_OK;
    }

    const IID m_events;
    const Listener m_listener;
    bool m_stopped = false;
};

CEventSink::CEventSink(IUnknown* source, REFIID events, Listener listener)
    : m_receiver(new Receiver(events, std::move(listener)))
{
    const auto points = ComQuery<IConnectionPointContainer>(source);
    if (!points || FAILED(points->FindConnectionPoint(events, m_point.put()))
        || FAILED(m_point->Advise(m_receiver.get(), &m_cookie)))
        m_point.reset();
}

CEventSink::~CEventSink()
{
    m_receiver->Stop();
    if (m_point)
        m_point->Unadvise(m_cookie);
}
