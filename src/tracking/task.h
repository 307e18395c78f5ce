#pragma once

#include "framework/text.h"

#include <utility>

// A piece of work for the pool.
class CTask
{
public:
    explicit CTask(CString key) : m_key(std::move(key)) {}
    virtual ~CTask() = default;

    virtual void Run() = 0;

protected:
    const CString& Key() const { return m_key; }

private:
    CString m_key;
};
