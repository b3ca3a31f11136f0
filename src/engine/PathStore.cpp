#include "engine/PathStore.h"

#include <algorithm>

PathStore::Ref PathStore::add(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/') + 1;
    const QStringView folder = QStringView(path).left(slash);
    // Files mostly come folder by folder; a folder met again keeps its first entry.
    if (m_folders.empty() || m_folders[m_last] != folder) {
        const QString text = folder.toString();
        const auto it = m_folderIds.constFind(text);
        if (it != m_folderIds.cend()) {
            m_last = *it;
        } else {
            m_last = uint32_t(m_folders.size());
            m_folderIds.insert(text, m_last);
            m_folders.push_back(text);
            m_places.emplace_back();
        }
    }
    const QByteArray name = bytesOfName(QStringView(path).mid(slash));
    const size_t length = size_t(name.size());
    if (m_blocks.empty() || m_used + length > m_blockBytes) {
        // Blocks grow with the run, from 16 KiB to 1 MiB; the bytes are written before use.
        if (!m_blocks.empty())
            m_blockBytes = std::min<size_t>(m_blockBytes * 2, 1 << 20);
        m_blockBytes = std::max(m_blockBytes, length);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_blockBytes));
        m_used = 0;
    }
    char* at = m_blocks.back().get() + m_used;
    std::memcpy(at, name.constData(), length);
    m_used += length;
    return {at, uint32_t(length), m_last};
}

void PathStore::clear()
{
    m_folders.clear();
    m_places.clear();
    m_folderIds.clear();
    m_last = 0;
    m_blocks.clear();
    m_used = 0;
    m_blockBytes = 1 << 14;
}
