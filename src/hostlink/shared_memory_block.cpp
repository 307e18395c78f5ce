#include "hostlink/shared_memory_block.h"

#include "hostlink/memory_manager.h"

#include <stdexcept>

SharedMemoryBlock::SharedMemoryBlock(const CString& name, Access access)
{
    if (access == Access::OpenExisting) {
        m_mapping.reset(OpenFileMappingW(FILE_MAP_WRITE, FALSE, name));
    } else {
        m_mapping.reset(
            CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0, kSize, name));
        m_alreadyExisted = GetLastError() == ERROR_ALREADY_EXISTS;
    }

    if (m_mapping)
        m_view.reset(MapViewOfFile(m_mapping.get(), FILE_MAP_WRITE, 0, 0, kSize));
    if (!m_view)
        throw std::runtime_error(kMappingError);
}
