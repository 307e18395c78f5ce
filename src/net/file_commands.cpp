#include "net/file_commands.h"

#include "net/body_builder.h"
#include "net/head_helpers.h"

void CPutStringCommand::Execute()
{
    RunWithBody(CRPCpkgHeadHelper(HttpRequestKind::KindPut));
}

bool CPutStringCommand::BuildBody(CHttpPkgBuilder& builder) const
{
    builder.SetBody(CQN_NarrowStr::FromUnicode(m_text, m_text.GetLength()));
    return true;
}

void CDeleteFileCommand::Execute()
{
    RunWithBody(CRPCpkgHeadHelper(HttpRequestKind::KindDelete));
}
