/*
 * Holds one document from parsing to its last script. The constructor parses the source and reads
 * the style sheets, and Start then provides the script's globals and runs the scripts. Code of the
 * page goes through RunScript, which does nothing once the page is abandoned or its scripts are
 * stopped.
 */
#include "browser_engine/page.h"

#include "browser_engine/dom.h"
#include "browser_engine/text_tools.h"

Page::Page(std::wstring_view html, std::wstring folder, PageObserver& observer)
    : m_folder(std::move(folder)), m_observer(&observer), m_content(ParseMarkup(html)),
      m_script([this](const std::wstring& description) { OnScriptError(description); })
{
    for (const NodePtr& element : AllElements(m_content)) {
        if (element->tag == L"style" || element->Attribute(L"rel") == L"stylesheet")
            m_styles.Add(SourceOf(*element, L"href"));
    }
}

void Page::Start(IDispatch* external)
{
    // This needs a page that is already held by a shared_ptr, so Start cannot move into the
    // constructor.
    const auto self = shared_from_this();
    // The observer is looked up at each change, so changes after Abandon are reported to no one.
    const auto onChange = [this] {
        if (m_observer)
            m_observer->OnPageChanged();
    };
    m_script.SetGlobal(L"window", m_script.Globals());
    m_script.SetGlobal(L"document", NewDocumentObject(m_content, onChange).get());
    m_script.SetGlobal(L"external", external);

    std::wstring onLoad = L"if (window.onload) window.onload();";
    // The list is made before the first script runs. Scripts may thus change the tree during the
    // loop, and script elements that they add are not run by it.
    for (const NodePtr& element : AllElements(m_content)) {
        if (element->tag == L"script")
            RunScript(SourceOf(*element, L"src"));
        else if (element->tag == L"body" && element->attributes.contains(L"onload"))
            onLoad = element->Attribute(L"onload");
    }
    // Comes before the load handler, so the page already counts as complete while the handler
    // runs.
    m_complete = true;
    RunScript(onLoad);
}

void Page::RunScript(const std::wstring& code)
{
    const auto self = shared_from_this();
    if (m_observer && !m_scriptsStopped)
        m_script.Run(code);
}

// The file that the element links to, or else its own text.
std::wstring Page::SourceOf(const Node& element, const std::wstring& linkAttribute) const
{
    // A linked file that cannot be read counts as empty, and the element's own text is not used in
    // its place.
    if (const std::wstring link = element.Attribute(linkAttribute); !link.empty())
        return ReadTextFile(m_folder + link).value_or(L"");
    return element.children.empty() ? L"" : element.children.front()->text;
}

void Page::OnScriptError(const std::wstring& description)
{
    if (m_observer && !m_observer->OnScriptError(description))
        m_scriptsStopped = true;
}
