#include "runtime/system/files.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

QString GetCurrentDirectory()
{
    return QDir::currentPath();
}

namespace {

// The entries of the folders that a path passes through, each folder listed once, however many
// names are tried in it.
class Folders
{
public:
    // The entry of the folder that the name matches, exactly or else without regard to letter
    // case.
    std::optional<QString> entryIn(const QString &folder, const QString &name)
    {
        if (QFileInfo::exists(folder + '/' + name))
            return name;
        auto listing = m_listings.find(folder);
        if (listing == m_listings.end()) {
            listing = m_listings.insert(folder, {});
            for (const QString &entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden)) {
                if (!listing->contains(entry.toCaseFolded()))
                    listing->insert(entry.toCaseFolded(), entry);
            }
        }
        const auto entry = listing->constFind(name.toCaseFolded());
        return entry != listing->cend() ? std::optional(*entry) : std::nullopt;
    }

    // How many of the names make the next entry beneath the folder, and its spelling: the most
    // of them, joined with "\", that an entry holds, provided it is a folder when anything
    // follows it in the path; otherwise the first name alone, as it stands.
    std::pair<qsizetype, QString> nextEntry(const QString &folder, const QStringList &names,
                                            bool lastPart)
    {
        for (qsizetype count = names.size(); count > 0; --count) {
            const QString name = names.first(count).join('\\');
            if (name.isEmpty() || name == "." || name == "..")
                break;
            const std::optional<QString> entry = entryIn(folder, name);
            if (entry
                && ((lastPart && count == names.size())
                    || QFileInfo(folder + '/' + *entry).isDir())) {
                return {count, *entry};
            }
        }
        return {1, names.first()};
    }

private:
    // Per folder: its entries by their case-folded names.
    QHash<QString, QHash<QString, QString>> m_listings;
};

} // namespace

// A name cannot hold "/", so "/" always separates; names are matched one by one against the
// folders that exist, so that a "\" separates only where no entry holds it.
QString resolvePath(const QString &path)
{
    QStringList resolved;
    if (!path.startsWith('/') && !path.startsWith('\\'))
        resolved = QDir::currentPath().split('/', Qt::SkipEmptyParts);
    Folders folders;
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    for (qsizetype part = 0; part < parts.size(); ++part) {
        QStringList names = parts[part].split('\\');
        while (!names.isEmpty()) {
            const auto [count, entry] =
                folders.nextEntry('/' + resolved.join('/'), names, part == parts.size() - 1);
            names.remove(0, count);
            if (entry == "..") {
                if (!resolved.isEmpty())
                    resolved.removeLast();
            } else if (!entry.isEmpty() && entry != ".") {
                resolved << entry;
            }
        }
    }
    return '/' + resolved.join('/');
}

bool FileExists(const QString &path)
{
    return QFileInfo(resolvePath(path)).isFile();
}

bool isSameFile(const QString &a, const QString &b)
{
    std::error_code error;
    return std::filesystem::equivalent(QFile::encodeName(resolvePath(a)).toStdString(),
                                       QFile::encodeName(resolvePath(b)).toStdString(), error);
}

namespace {

// Marks the temporary name of a copy, between the target's name and six random letters. No one
// names a file so, and so a file that carries it is a copy that never took the target's name.
const QString copyMark = ".~unfinished-copy~";

bool copyContents(QFile &from, QFile &to)
{
    while (!from.atEnd()) {
        const QByteArray block = from.read(1 << 20);
        if (block.isEmpty() || to.write(block) != block.size())
            return false;
    }
    return to.flush() && ::fsync(to.handle()) == 0;
}

// The new name must outlast a power failure, too.
void syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

void removeBrokenOffCopies(const QString &folder)
{
    static const QRegularExpression temporary("\\A.+" + QRegularExpression::escape(copyMark)
                                              + "[A-Za-z]{6}(?:-journal|-wal|-shm)?\\z");
    QDir entries(resolvePath(folder));
    for (const QString &name : entries.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (temporary.match(name).hasMatch())
            entries.remove(name);
    }
}

int FileCopy(const QString &source, const QString &target, bool replace,
             const std::function<bool(const QString &copy)> &check)
{
    QFile from(resolvePath(source));
    if (!QFileInfo(from).isFile() || !from.open(QIODevice::ReadOnly))
        return -1;
    const QFileInfo to(resolvePath(target));
    if (to.isDir() || (to.exists() && !replace))
        return -2;

    QTemporaryFile copy(to.absoluteFilePath() + copyMark + "XXXXXX");
    if (!copy.open())
        return -2;
    if (!copyContents(from, copy))
        return from.error() != QFile::NoError ? -1 : -2;
    if (check && !check(copy.fileName()))
        return -3;

    std::error_code error;
    std::filesystem::rename(QFile::encodeName(copy.fileName()).toStdString(),
                            QFile::encodeName(to.absoluteFilePath()).toStdString(), error);
    if (error)
        return -2;
    copy.setAutoRemove(false);
    syncFolder(to.absolutePath());
    return 1;
}
