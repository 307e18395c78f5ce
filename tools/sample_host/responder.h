#pragma once

#include "hostlink/shared_memory.h"
#include "sample_host/commands.h"
#include "sample_host/data/sample_profile.h"

#include <optional>

// The host's end of the dictionary: takes each command, has it carried out and answers.
class Responder
{
public:
    Responder(bool editor, const SampleProfile& profile);

    // Each successful wait for it stands for one call of OnCommand.
    HANDLE CommandEvent() const { return m_commandEvent; }
    void OnCommand();

    void Hold();
    void Release();
    void Fail();

private:
    enum class Treatment
    {
        Answer,
        Hold,
        Fail,
    };

    void TreatHeldOrNext(Treatment treatment);
    void Answer(const HostCommand& command, Treatment treatment);
    bool TryCarryOut(const HostCommand& command);

    const SampleProfile& m_profile;
    USharedMemory m_store;
    HANDLE m_commandEvent;
    CString m_replySlot;
    Treatment m_next = Treatment::Answer;
    std::optional<HostCommand> m_held;
};
