/*
 * Turns a path as a program writes it into a file to open: the spelling with forward slashes is
 * tried first and ResolvePath's variant second, while the helpers below derive an absolute key or
 * the folder part from such paths.
 */
#include "ProgramFile.h"

#include "Paths.h"

#include <algorithm>
#include <filesystem>

std::optional<ProgramFile> FindProgramFile(const std::string& programPath)
{
    // Most paths name their file exactly: one stat then.
    std::string resolved = WithForwardSlashes(programPath);
    std::optional<FileIdentity> identity = IdentifyFile(resolved);
    if (!identity || identity->isFolder) {
        const std::string variant = ResolvePath(programPath);
        // An unchanged spelling would only repeat the failed lookup.
        if (variant == resolved)
            return std::nullopt;
        resolved = variant;
        identity = IdentifyFile(resolved);
    }
    if (!identity || identity->isFolder)
        return std::nullopt;
    return ProgramFile{std::move(resolved), *identity};
}

std::string AbsolutePathOf(const std::string& resolvedPath)
{
    std::filesystem::path path(resolvedPath.empty() ? std::string(".") : resolvedPath);
    if (!path.is_absolute())
        path = std::filesystem::current_path() / path;
    // With /home/u as the current folder, an empty path becomes "/home/u/.", then "/home/u/" and
    // finally "/home/u".
    std::string key = path.generic_string();
    // Equal files must give equal keys; most paths need no cleaning.
    if (key.find("/.") != std::string::npos || key.find("//") != std::string::npos)
        key = path.lexically_normal().generic_string();
    // The size test keeps a lone "/".
    if (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}

std::string FolderAsWritten(const std::string& path)
{
    // The slash stays: "a/b.ini" gives "a/".
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string WithForwardSlashes(const std::string& programPath)
{
    std::string path = programPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
