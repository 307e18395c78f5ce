/*
 * Gives scripts a document object over the parsed nodes. Each object is a table of named members
 * whose functions hold the nodes they work on, and ScriptObject turns the calls of IDispatch into
 * calls of these functions. Element objects are made anew for each request, but they share the
 * nodes, so a change made through one is seen through the others. A change to an element replaces
 * its children and then calls onChange.
 */
#include "browser_engine/dom.h"

#include "browser_engine/automation.h"
#include "framework/dispatch.h"

#include <algorithm>

namespace {

// A property, or a method of one argument.
struct Member
{
    // Matched exactly, upper and lower case included.
    std::wstring_view name;
    std::function<CComVariant(const std::wstring& argument)> get;
    // Left empty for a member that cannot be assigned to.
    std::function<void(const std::wstring& value)> put;
};

class ScriptObject : public CDispatchObject
{
public:
    explicit ScriptObject(std::vector<Member> members) : m_members(std::move(members)) {}

    // Adds properties to the base's methods. Reading one is a call without arguments.
    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD kind, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override
    {
        // The only check of the range: the code below and CallMethod use the id as an index
        // without another.
        if (id < kFirstId || std::cmp_greater_equal(id - kFirstId, m_members.size()))
            return DISP_E_MEMBERNOTFOUND;
        // The base is told of a method call even when a property is read, so that both reach
        // CallMethod.
        if (!(kind & DISPATCH_PROPERTYPUT))
            return CDispatchObject::Invoke(id, reserved, locale, DISPATCH_METHOD, parameters, result,
                                           exception, badArgument);

        const auto& put = m_members[id - kFirstId].put;
        if (!put)
            return DISP_E_MEMBERNOTFOUND;
        put(DispatchArguments(*parameters).Text(0).GetString());
        return S_OK;
    }

private:
    DISPID FindMethod(const wchar_t* name) const noexcept override
    {
        // The id is the position in the table plus kFirstId: the first member gets 1, the second
        // 2. The table is const, so an id that a script has kept stays valid.
        const auto member = std::ranges::find(m_members, std::wstring_view(name), &Member::name);
        return member != m_members.end() ? kFirstId + (member - m_members.begin()) : DISPID_UNKNOWN;
    }

    HRESULT CallMethod(DISPID id, const DispatchArguments& arguments, CComVariant& result) override
    {
        // A property gets its argument too and ignores it.
        result = m_members[id - kFirstId].get(arguments.Text(0).GetString());
        return S_OK;
    }

    // The ids below have fixed meanings.
    static constexpr DISPID kFirstId = DISPID_VALUE + 1;

    const std::vector<Member> m_members;
};

ComPtr<IDispatch> NewScriptObject(std::vector<Member> members)
{
    return ComPtr<IDispatch>(new ScriptObject(std::move(members)));
}

CComVariant ElementValue(const NodePtr& element, const std::function<void()>& onChange)
{
    if (!element)
        return ObjectValue(nullptr);
    // Everything is captured by value, so the element and the callback live as long as a script
    // holds the object, even if the element has meanwhile been taken out of the tree.
    const auto fill = [=](Nodes children) {
        element->children = std::move(children);
        onChange();
    };
    const ComPtr<IDispatch> object = NewScriptObject({
        {.name = L"innerHTML",
         .get = [=](auto&) { return CComVariant(WriteMarkup(element->children)); },
         .put = [=](auto& html) { fill(ParseMarkup(html)); }},
        {.name = L"innerText",
         .get = [=](auto&) { return CComVariant(PlainText(element->children)); },
         .put = [=](auto& text) { fill({NewTextNode(text)}); }},
    });
    // The value takes a reference of its own before the local one is dropped.
    return ObjectValue(object.get());
}

// The first element of which `key` gives the wanted text; null when there is none.
NodePtr FindElement(const Nodes& nodes, const std::wstring& wanted, auto key)
{
    const Nodes elements = AllElements(nodes);
    const auto found = std::ranges::find(elements, wanted, key);
    return found != elements.end() ? *found : nullptr;
}

} // namespace

ComPtr<IDispatch> NewDocumentObject(const Nodes& nodes, const std::function<void()>& onChange)
{
    // Looked up once, whereas getElementById searches at each call and so finds elements that a
    // script has added through innerHTML. Without a body the script gets null.
    const NodePtr body = FindElement(nodes, L"body", &Node::tag);
    // A page without a title gets a loose node, so that a script can still set the title and read
    // it back. A new title does not call onChange.
    NodePtr title = FindElement(nodes, L"title", &Node::tag);
    if (!title)
        title = std::make_shared<Node>();
    const auto idOf = [](const NodePtr& element) { return element->Attribute(L"id"); };

    return NewScriptObject({
        {.name = L"title",
         .get = [=](auto&) { return CComVariant(PlainText(title->children)); },
         .put = [=](auto& text) { title->children = {NewTextNode(text)}; }},
        {.name = L"body", .get = [=](auto&) { return ElementValue(body, onChange); }},
        {.name = L"getElementById",
         .get = [=](auto& id) { return ElementValue(FindElement(nodes, id, idOf), onChange); }},
    });
}
