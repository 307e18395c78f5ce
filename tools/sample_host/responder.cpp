/*
 * Takes commands from a shared store and puts the answers back into it. OnCommand answers at once
 * or keeps the command in m_held, as m_next says; Release and Fail settle a held command later.
 */
#include "sample_host/responder.h"

#include "env/utf8.h"
#include "hostlink/host_protocol.h"
#include "sample_host/console.h"

#include <stdexcept>

namespace {

constexpr wchar_t kSuccessFlag[] = L"1";

} // namespace

Responder::Responder(bool editor, const SampleProfile& profile)
    : m_profile(profile), m_store(kBroadcastStoreName),
      m_commandEvent(m_store.autoEvent(CommandSlot(editor))), m_replySlot(ReplySlot(editor))
{
}

void Responder::OnCommand()
{
    HostCommand command{.word = m_store.getValue(kCommandKey), .argument = m_store.getValue(kReviewIdKey)};
    // Otherwise the key holds the folder of an earlier command.
    if (command.word == kCmdCreateFolder)
        command.folder = m_store.getValue(kFolderKey);
    PrintLine({L"command", command.word, command.argument, command.folder});

    // Reset as it is read, so a hold or a failure applies to one command only.
    const Treatment treatment = std::exchange(m_next, Treatment::Answer);
    if (treatment != Treatment::Hold)
        return Answer(command, treatment);
    m_held = command;
    PrintLine({L"held", command.word});
}

void Responder::Hold()
{
    m_next = Treatment::Hold;
}

void Responder::Release()
{
    TreatHeldOrNext(Treatment::Answer);
}

void Responder::Fail()
{
    TreatHeldOrNext(Treatment::Fail);
}

// With nothing held, the choice waits for the next command and replaces an earlier one, so Release
// also cancels a Hold.
void Responder::TreatHeldOrNext(Treatment treatment)
{
    if (m_held)
        Answer(*std::exchange(m_held, std::nullopt), treatment);
    else
        m_next = treatment;
}

void Responder::Answer(const HostCommand& command, Treatment treatment)
{
    // A command that is to fail is not carried out, so the records stay unchanged.
    const bool succeeded = treatment == Treatment::Answer && TryCarryOut(command);
    m_store.setValue(kCommandKey, command.word);
    m_store.setValue(kReviewIdKey, command.argument);
    m_store.setValue(kSuccessKey, succeeded ? kSuccessFlag : kFailureFlag);
    // Signalled last, so that the values are complete when the other side wakes.
    SignalOne(m_store, m_replySlot);
    PrintLine({L"replied", command.word, succeeded ? L"ok" : L"failed"});
}

bool Responder::TryCarryOut(const HostCommand& command)
{
    try {
        CarryOut(command, m_profile);
        return true;
    } catch (const std::runtime_error& error) {
        PrintLine({L"error", Utf8ToWide(error.what())});
        return false;
    }
}
