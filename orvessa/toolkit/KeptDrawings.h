// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <utility>

namespace toolkit {

// The last few drawings of one kind, most recent first, found again by what they were drawn
// from. Drawing a map or a face takes tens of milliseconds; finding it kept takes none. Keep
// one as a function-static value: it is freed at exit.
template <typename Key, typename Picture, std::size_t Kept = 3>
class KeptDrawings
{
public:
    template <typename Draw>
    const Picture &get(const Key &key, Draw draw)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == key) {
                m_entries.splice(m_entries.begin(), m_entries, it); // most recent first
                return *m_entries.front().second;
            }
        }
        m_entries.emplace_front(key, std::make_unique<Picture>(draw()));
        if (m_entries.size() > Kept)
            m_entries.pop_back();
        return *m_entries.front().second;
    }

private:
    std::list<std::pair<Key, std::unique_ptr<Picture>>> m_entries;
};

} // namespace toolkit
