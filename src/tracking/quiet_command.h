#pragma once

#include "net/http_command.h"

// Runs a command without a message box for its failure, which the review's page reports in its own way.
// Prompts may still appear. True when the command succeeded.
inline bool ExecuteQuietly(CHttpCommand& command)
{
    command.m_reportErrors = false;
    command.Execute();
    return !command.Failed();
}
