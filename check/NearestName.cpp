/*
 * Guesses which known name a misspelt one was meant to be: it fills an edit-distance table for
 * each candidate and keeps the nearest one within a limit scaled to the name's length.
 */
#include "NearestName.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Letters added, dropped, changed, or two neighbours swapped ("Szie" is one step from "Size").
std::size_t EditDistance(const std::string& a, const std::string& b)
{
    // d[i][j] is the cost of turning the first i letters of a into the first j of b, so row and
    // column 0 are plain insertions and deletions.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = d[i - 1][j - 1] + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, change});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

} // namespace

std::string NearestName(const std::string& name, const std::vector<std::string>& known)
{
    // A quarter of the name, between one and three letters, counts as a typo.
    const std::size_t limit = std::clamp<std::size_t>(name.size() / 4, 1, 3);
    std::string best;
    // Starting one past the limit lets the strict comparison reject far names and keep the
    // earliest of equals: nine letters allow 2, so distance 3 loses.
    std::size_t bestDistance = limit + 1;
    for (const std::string& candidate : known) {
        const std::size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}
