#pragma once

#include "core/narrow_str.h"

#include <windows.h>

// Holds the body of a request.
class CHttpPkgBuilder
{
public:
    virtual ~CHttpPkgBuilder() = default;

    // A streamed body follows the head in pieces; any other goes out with it.
    virtual bool IsStreamed() const { return false; }

    const CQN_NarrowStr& GetBody() const { return m_body; }
    DWORD GetBodyLength() const { return static_cast<DWORD>(m_body.GetLength()); }
    void SetBody(const CQN_NarrowStr& body) { m_body = body; }

private:
    CQN_NarrowStr m_body;
};

class CRPCpkgBuilder : public CHttpPkgBuilder
{
};
