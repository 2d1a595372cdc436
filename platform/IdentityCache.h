#pragma once

#include "FileIdentity.h"

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

// What every file cache answers to, whatever it keeps.
class FileCacheBase {
public:
    virtual ~FileCacheBase() = default;
    // Drops the entry for an absolute path and, for a folder, every entry under it.
    virtual void ForgetAtOrUnder(const std::string& absolute) = 0;
    virtual void Clear() = 0;
    virtual std::size_t Bytes() const = 0;
    virtual std::size_t Count() const = 0;
};

// Values keyed by a file's path as opened, each valid only while the file keeps
// the identity it had when the value was made; as the inode is part of it, a
// relative key met again from another working folder is not taken for the
// same file. Least recently used out first once the byte budget is passed.
// Safe to share between threads; values are handed out as copies, so keep them
// cheap to copy (flags and shared pointers).
template <typename Value>
class IdentityCache final : public FileCacheBase {
public:
    explicit IdentityCache(std::size_t budget) : m_budget(budget) {}

    // The value made from this version of the file; a stale one is dropped.
    std::optional<Value> Find(const std::string& key, const FileIdentity& identity)
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return std::nullopt;
        if (!(it->second.identity == identity)) {
            Erase(it);
            return std::nullopt;
        }
        m_recent.splice(m_recent.begin(), m_recent, it->second.recent);
        return it->second.value;
    }

    // `absolute`: the file's absolute path, by which it is forgotten.
    void Store(const std::string& key, std::string absolute, const FileIdentity& identity, Value value,
               std::size_t bytes)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto it = m_entries.find(key); it != m_entries.end())
            Erase(it);
        // A value larger than the whole budget would only push everything else out.
        if (bytes > m_budget)
            return;
        m_recent.push_front(key);
        m_entries.emplace(key, Entry{std::move(absolute), identity, std::move(value), bytes, m_recent.begin()});
        m_bytes += bytes;
        while (m_bytes > m_budget)
            Erase(m_entries.find(m_recent.back()));
    }

    void SetBudget(std::size_t budget)
    {
        const std::lock_guard lock(m_mutex);
        m_budget = budget;
        while (m_bytes > m_budget && !m_recent.empty())
            Erase(m_entries.find(m_recent.back()));
    }
    std::size_t Budget() const
    {
        const std::lock_guard lock(m_mutex);
        return m_budget;
    }

    void ForgetAtOrUnder(const std::string& absolute) override
    {
        const std::string& key = absolute;
        if (key.empty())
            return;
        const std::lock_guard lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            const std::string& stored = it->second.absolute;
            const bool under = stored.size() > key.size() && stored.compare(0, key.size(), key) == 0 &&
                               (key.back() == '/' || stored[key.size()] == '/');
            it = stored == key || under ? Erase(it) : std::next(it);
        }
    }

    void Clear() override
    {
        const std::lock_guard lock(m_mutex);
        m_entries.clear();
        m_recent.clear();
        m_bytes = 0;
    }

    std::size_t Bytes() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_bytes;
    }
    std::size_t Count() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_entries.size();
    }

private:
    struct Entry {
        std::string absolute;
        FileIdentity identity;
        Value value;
        std::size_t bytes = 0;
        std::list<std::string>::iterator recent;
    };
    using Entries = std::unordered_map<std::string, Entry>;

    typename Entries::iterator Erase(typename Entries::iterator it)
    {
        m_bytes -= it->second.bytes;
        m_recent.erase(it->second.recent);
        return m_entries.erase(it);
    }

    mutable std::mutex m_mutex;
    Entries m_entries;
    std::list<std::string> m_recent;  // most recent first
    std::size_t m_bytes = 0;
    std::size_t m_budget;
};
