// The bound for a cold search: lists a tree and reads every byte of every regular file with N
// threads, in no particular order. A duplicate finder that reads most files can at best match it.
// Usage: gemelloscan-readall [-j THREADS] FOLDER   (prints the files and bytes read to standard error)
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Item
{
    std::string path;
    bool folder;
};

std::mutex mutex;
std::condition_variable ready;
std::deque<Item> queue;
int busy = 0;
std::atomic<long long> files{0};
std::atomic<long long> bytes{0};

void listFolder(const std::string& path)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return;
    std::vector<Item> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (entry->d_type == DT_DIR || entry->d_type == DT_REG)
            found.push_back({path + "/" + entry->d_name, entry->d_type == DT_DIR});
    }
    ::closedir(dir);
    std::lock_guard lock(mutex);
    // Folders first, so listing stays ahead of reading and every thread has work.
    for (Item& item : found) {
        if (item.folder)
            queue.push_front(std::move(item));
        else
            queue.push_back(std::move(item));
    }
    ready.notify_all();
}

void readFile(const std::string& path, char* buffer, size_t size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOATIME);
    if (fd < 0)
        return;
    ssize_t n;
    while ((n = ::read(fd, buffer, size)) > 0)
        bytes += n;
    ::close(fd);
    ++files;
}

void work()
{
    std::vector<char> buffer(1 << 20);
    for (;;) {
        Item item;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [] { return !queue.empty() || busy == 0; });
            if (queue.empty())
                return;
            item = std::move(queue.front());
            queue.pop_front();
            ++busy;
        }
        if (item.folder)
            listFolder(item.path);
        else
            readFile(item.path, buffer.data(), buffer.size());
        std::lock_guard lock(mutex);
        if (--busy == 0 && queue.empty())
            ready.notify_all();
    }
}

} // namespace

int main(int argc, char** argv)
{
    int threads = 16;
    int arg = 1;
    if (argc > 2 && std::strcmp(argv[1], "-j") == 0) {
        threads = std::max(1, std::atoi(argv[2]));
        arg = 3;
    }
    if (arg != argc - 1) {
        std::fprintf(stderr, "usage: gemelloscan-readall [-j THREADS] FOLDER\n");
        return 2;
    }
    queue.push_back({argv[arg], true});
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();
    std::fprintf(stderr, "%lld files, %lld bytes\n", files.load(), bytes.load());
    return 0;
}
