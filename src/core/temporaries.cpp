#include "core/temporaries.h"

#include "core/file_steps.h"
#include "core/json_data_file.h"
#include "core/leftover_rule.h"
#include "core/save_steps.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <map>
#include <mutex>
#include <fcntl.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

// The temporaries this process is writing now (any thread): a sweep of leftovers passes them by.
// They are known by their files, not their names, as a sweep may reach a folder by another path;
// a file is entered as it is made and a sweep's look and removal hold the same lock, so a sweep
// never removes the file of a running save.
class TemporariesInUse
{
public:
    static TemporariesInUse& instance()
    {
        static TemporariesInUse temporaries;
        return temporaries;
    }
    // Makes the file `name` with open(2)'s `flags` and `mode`; its descriptor or -1 with errno.
    int create(const QByteArray& name, int flags, mode_t mode)
    {
        const std::lock_guard lock(m_mutex);
        const int fd = ::open(name.constData(), flags, mode);
        struct stat info = {};
        if (fd >= 0 && ::fstat(fd, &info) == 0)
            m_files[name] = {info.st_dev, info.st_ino};
        return fd;
    }
    // Gives the file `from` the new name `name` (a hard link); 0 or the system's error.
    int link(const QByteArray& from, const QByteArray& name)
    {
        const std::lock_guard lock(m_mutex);
        if (const int refused = atSaveStep(SaveStep::Link); refused != 0)
            return refused;
        if (::link(from.constData(), name.constData()) != 0)
            return errno;
        struct stat info = {};
        if (::lstat(name.constData(), &info) == 0)
            m_files[name] = {info.st_dev, info.st_ino};
        return 0;
    }
    void leave(const QByteArray& name)
    {
        const std::lock_guard lock(m_mutex);
        m_files.erase(name);
    }
    // Removes `path` when it is what a save of this account's program left (isLeftover) and no
    // save of this process writes it.
    bool removeLeftover(const QByteArray& path, const struct timespec& fileSystemNow)
    {
        const std::lock_guard lock(m_mutex);
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0 || !isLeftover(info, fileSystemNow))
            return false;
        const std::pair<dev_t, ino_t> file{info.st_dev, info.st_ino};
        for (const auto& entry : m_files) {
            if (entry.second == file)
                return false;
        }
        return ::unlink(path.constData()) == 0;
    }

private:
    std::mutex m_mutex;
    std::map<QByteArray, std::pair<dev_t, ino_t>> m_files;
};

// A new temporary name of the program's own beside `path`, of six random letters or digits.
QByteArray temporaryName(const QString& path)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = QFile::encodeName(path) + QByteArray(kTemporaryMark.data(), kTemporaryMark.size());
    for (int i = 0; i < kTemporaryLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

} // namespace

// Makes a new file under a temporary name of the program's own beside `path` (nothing of that
// name is followed or replaced): its descriptor, with the name in `name`; -1 with errno and no
// name. The file counts as in use until releaseTemporary.
int createTemporary(const QString& path, mode_t mode, QByteArray& name)
{
    for (int attempt = 0; attempt < kAsideAttempts; ++attempt) {
        name = temporaryName(path);
        const int fd =
            TemporariesInUse::instance().create(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                                mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    name.clear();
    errno = error;
    return -1;
}

// Gives the file at `target` a second name, a temporary name of the program's own beside `path`
// (nothing of that name is replaced): 0 with the name in `name`, or the system's error and no
// name. The name counts as in use until releaseTemporary.
int linkTemporary(const QByteArray& target, const QString& path, QByteArray& name)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < kAsideAttempts && error == EEXIST; ++attempt) {
        name = temporaryName(path);
        error = TemporariesInUse::instance().link(target, name);
    }
    if (error != 0)
        name.clear();
    return error;
}

// The temporary `name` has taken its final name or is gone (an empty name: nothing was made).
void releaseTemporary(const QByteArray& name)
{
    if (!name.isEmpty())
        TemporariesInUse::instance().leave(name);
}

void dropTemporary(const QByteArray& name)
{
    if (name.isEmpty())
        return;
    ::unlink(name.constData());
    releaseTemporary(name);
}

bool removeIfLeftover(const QByteArray& path, const struct timespec& fileSystemNow)
{
    return TemporariesInUse::instance().removeLeftover(path, fileSystemNow);
}

} // namespace klarvis::datafile
