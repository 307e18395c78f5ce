#pragma once

#include "browser_engine/script_engine.h"
#include "browser_engine/style_sheet.h"

// What a page tells the control that shows it.
class PageObserver
{
public:
    virtual void OnPageChanged() = 0;
    // False stops the page's scripts.
    virtual bool OnScriptError(const std::wstring& description) = 0;

protected:
    ~PageObserver() = default;
};

// A loaded document with its style and its scripts.
//
// A script may wait in a modal dialog while the control loads another page or is destroyed. So a
// page is shared, and whoever enters its script holds a share until the script has returned.
class Page : public std::enable_shared_from_this<Page>
{
public:
    // `folder` is where linked files are looked for; it ends in a backslash.
    Page(std::wstring_view html, std::wstring folder, PageObserver& observer);

    const Nodes& Content() const { return m_content; }
    const StyleSheet& Styles() const { return m_styles; }
    IDispatch* ScriptGlobals() const { return m_script.Globals(); }
    bool IsComplete() const { return m_complete; }

    // Runs the page's scripts in their order, and then its load handler.
    void Start(IDispatch* external);
    void RunScript(const std::wstring& code);

    // The page is no longer shown: nothing new is run in it, and the observer hears no more of it.
    void Abandon() { m_observer = nullptr; }

private:
    std::wstring SourceOf(const Node& element, const std::wstring& linkAttribute) const;
    void OnScriptError(const std::wstring& description);

    const std::wstring m_folder;
    PageObserver* m_observer;
    const Nodes m_content;
    StyleSheet m_styles;
    ScriptEngine m_script;
    bool m_complete = false;
    bool m_scriptsStopped = false;
};
