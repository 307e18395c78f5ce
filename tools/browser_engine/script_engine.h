#pragma once

#include "framework/com_ptr.h"

#include <activscp.h>

#include <functional>
#include <string>

// One instance of the system's JScript engine, which holds the global variables of one page.
class ScriptEngine
{
public:
    using ErrorHandler = std::function<void(const std::wstring& description)>;

    explicit ScriptEngine(ErrorHandler onError);
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;
    ~ScriptEngine();

    // The object whose members are the global variables and functions; null on a system without JScript.
    IDispatch* Globals() const { return m_globals.get(); }

    void SetGlobal(const wchar_t* name, IDispatch* object);
    void Run(const std::wstring& code);

private:
    ComPtr<IActiveScript> m_engine;
    ComPtr<IActiveScriptParse> m_parser;
    ComPtr<IDispatch> m_globals;
};
