#pragma once

#include "support/scripted_server.h"

// The handler of a server that lets one user in, after checking the NTLMv2 proof of the password.
ScriptedServer::Handler NtlmServer(const CString& user, const CString& password);
