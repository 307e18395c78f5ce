#pragma once

#include "framework/text.h"

#include <chrono>
#include <optional>
#include <vector>

// The reviews that the demo shows. The scene is built from them, and the tour expects to find them.

struct Person
{
    const wchar_t* email;
    const wchar_t* name;
    const wchar_t* title;
};

inline constexpr Person kUser{L"pat.lane@example.com", L"Pat Lane", L"Managing Editor"};

struct Reviewer
{
    Person person;
    // None while the person has not opened the document.
    std::optional<int> comments;

    bool IsUser() const { return CString(person.email) == kUser.email; }
};

enum class Server
{
    Email,
    Share,
    // A network folder on a machine that does not answer.
    DeadShare,
    Web,
    Cloud,
};

struct Story
{
    const wchar_t* id;
    // Without its extension, as Oakmere shows it.
    const wchar_t* document;
    Server server;
    const wchar_t* folder = L"";
    std::chrono::days sentAgo;
    const wchar_t* sentAt;
    std::optional<std::chrono::days> dueIn;
    Reviewer initiator;
    std::vector<Reviewer> required;
    std::vector<Reviewer> optional;
    // How many of them the host has not yet told the user about.
    int newReviewers = 0;
    // The file in which the tour keeps a picture of the detail page, if any.
    const wchar_t* screenshot = nullptr;

    bool IsSent() const { return initiator.IsUser(); }
    bool HasEnded() const { return dueIn && dueIn->count() < 0; }
    std::vector<Reviewer> Everybody() const;
    // Those who have a feed that can be read. The user's own has a local copy.
    std::vector<Reviewer> Active() const;
};

const std::vector<Story>& Stories();
