/*
 * Walks the criteria's folders into candidates, digests them unless stopped, then files each
 * candidate under the folder it was found in and hands each folder's list to publish in order.
 * Stats are copied out even after a stop. Archive members carry the archive's path and the
 * member's name instead of device, inode and ctime.
 */
#include "engine/CatalogueWalk.h"

#include "engine/Fingerprint.h"
#include "engine/SearchState.h"
#include "engine/Walk.h"

Result<void>
walkForCatalogue(const SearchCriteria& criteria, SearchObserver& observer, const std::atomic<bool>& abort,
                 const std::function<bool(int folder, const std::vector<CatalogueEntry>& entries)>& publish,
                 SearchStats* stats)
{
    SearchState state(criteria, observer, abort);
    walkIntoCandidates(state);
    if (!state.aborted())
        digestEveryFile(state);
    if (stats)
        *stats = state.stats;
    // A walk cut short would make the catalogue forget every file it did not reach.
    if (state.aborted())
        return Result<void>::failure(readStopped);
    std::vector<std::vector<CatalogueEntry>> byFolder(criteria.folders.size());
    for (size_t i = 0; i < state.candidates.size(); ++i) {
        const Candidate& c = state.candidates[i];
        // root indexes criteria.folders; a place with no such root is left out.
        const int root = state.paths.place(c.path.folder).root;
        if (root < 0 || root >= int(byFolder.size()))
            continue;
        CatalogueEntry entry;
        const QString path = state.pathOf(c);
        if (c.member) {
            // Drops the name and the one character before it: "a.zip/x.txt" with length 5 gives
            // "a.zip".
            entry.path = path.left(path.size() - c.memberNameLength - 1);
            entry.member = path.right(c.memberNameLength);
        } else {
            entry.path = path;
            entry.device = c.facts.device;
            entry.inode = c.facts.inode;
            entry.ctimeNs = c.facts.ctimeNs;
        }
        entry.size = c.facts.size;
        entry.mtimeNs = c.facts.mtimeNs;
        // A known CRC equal to crcUnreadable marks a failed read, so the entry gets none.
        if (c.content == Candidate::Content::Known && c.crc != crcUnreadable)
            entry.crc = c.crc;
        if (c.hashKnown)
            entry.hash = c.hash;
        byFolder[size_t(root)].push_back(std::move(entry));
    }
    for (size_t folder = 0; folder < byFolder.size(); ++folder) {
        if (!publish(int(folder), byFolder[folder]))
            return Result<void>::failure(QString());
    }
    return {};
}
