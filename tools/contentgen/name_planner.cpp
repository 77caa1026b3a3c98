/*
 * Decides which pictures go into which patchwork, as singles or as multiples, and how many
 * instances each multiple gets. A patchwork's namesake takes one single slot first, then the
 * multiples are dealt from a random group of names, then the remaining singles. The lists hold
 * indices into the source objects until the end, when they become PlannedObject entries pointing
 * at those objects. The random choices share one generator, so the order of the steps is part of
 * what a seed yields. A count that cannot be met ends planning with a log line and no plan.
 */
#include "tools/contentgen/name_planner.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "engine/core/log.h"

namespace contentgen {

namespace {

// Picks, among the candidates, one with the lowest usage; ties go to the first in the shuffled order.
int least_used(const std::vector<int>& candidates, const std::vector<int>& usage) {
    int best = -1;
    for (int c : candidates) {
        if (best < 0 || usage[c] < usage[best]) best = c;
    }
    return best;
}

}  // namespace

std::optional<std::vector<std::vector<PlannedObject>>> NamePlanner::plan(
    const std::vector<PatchworkTarget>& targets, const ContentSources& sources, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    const auto& objects = sources.objects();
    const int count = int(objects.size());

    // Names that may be a multiple somewhere: a fixed number of pictures that are not namesakes.
    std::vector<int> pool;
    for (int i = 0; i < count; ++i) {
        if (objects[i].namesake_of.empty()) pool.push_back(i);
    }
    // The loop below reads pool[0] to pool[NAMES_BOTH_KINDS - 1], so a smaller pool has to stop
    // here.
    if (int(pool.size()) < NAMES_BOTH_KINDS) {
        eng::logf("contentgen: {} pictures besides the namesakes, {} needed", pool.size(), NAMES_BOTH_KINDS);
        return std::nullopt;
    }
    std::shuffle(pool.begin(), pool.end(), rng);
    std::vector<bool> may_be_multiple(count, false);
    for (int i = 0; i < NAMES_BOTH_KINDS; ++i) may_be_multiple[pool[i]] = true;

    const int n = int(targets.size());
    std::vector<std::set<int>> used(n);
    std::vector<std::vector<int>> multiples(n), singles(n);
    // usage is the sum of the other two: fill raises the total, while the rank callbacks raise the
    // count of their own kind.
    std::vector<int> multiple_usage(count, 0), single_usage(count, 0), usage(count, 0);

    for (int p = 0; p < n; ++p) {
        const ObjectSource* own = sources.namesake(targets[p].id);
        if (!own) {
            eng::logf("contentgen: no namesake picture for the patchwork {}", targets[p].id);
            return std::nullopt;
        }
        int index = int(own - objects.data());
        singles[p].push_back(index);
        used[p].insert(index);
        ++single_usage[index];
        ++usage[index];
    }

    // One slot at a time round the patchworks, so that every name is spread evenly.
    auto fill = [&](std::vector<std::vector<int>>& lists, auto wanted, auto allowed, auto rank) -> bool {
        bool more = true;
        // A round gives each unfinished patchwork one name; the loop ends after a round in which
        // no list was short.
        while (more) {
            more = false;
            for (int p = 0; p < n; ++p) {
                if (int(lists[p].size()) >= wanted(p)) continue;
                more = true;
                std::vector<int> candidates;
                for (int i = 0; i < count; ++i) {
                    if (allowed(i) && !used[p].count(i)) candidates.push_back(i);
                }
                if (candidates.empty()) {
                    eng::logf("contentgen: too few pictures to fill the patchwork {}", targets[p].id);
                    return false;
                }
                std::shuffle(candidates.begin(), candidates.end(), rng);
                int pick = rank(candidates);
                lists[p].push_back(pick);
                used[p].insert(pick);
                ++usage[pick];
            }
        }
        return true;
    };

    // Multiples are dealt first because only the marked names qualify; singles dealt earlier could
    // use those names up within a patchwork, where a name may appear once.
    bool ok = fill(
        multiples, [&](int p) { return targets[p].multiples; }, [&](int i) { return may_be_multiple[i]; },
        [&](const std::vector<int>& c) {
            int pick = least_used(c, multiple_usage);
            ++multiple_usage[pick];
            return pick;
        });
    ok = ok && fill(
                   singles, [&](int p) { return targets[p].singles; },
                   [&](int i) { return objects[i].namesake_of.empty(); },
                   [&](const std::vector<int>& c) {
                       // A name that may be a multiple needs a single somewhere too, so those without one go
                       // first.
                       std::vector<int> first;
                       for (int i : c) {
                           if (may_be_multiple[i] && single_usage[i] == 0) first.push_back(i);
                       }
                       // Ranked by total usage, so a name already dealt often as a multiple waits
                       // behind a rarer one.
                       int pick = least_used(first.empty() ? c : first, usage);
                       ++single_usage[pick];
                       return pick;
                   });
    if (!ok) return std::nullopt;

    int both = 0, distinct = 0;
    for (int i = 0; i < count; ++i) {
        if (usage[i] > 0) ++distinct;
        if (multiple_usage[i] > 0 && single_usage[i] > 0) ++both;
        // A namesake enters only through its own patchwork's slot, so one whose patchwork is not
        // among the targets also ends here.
        if (usage[i] == 0) {
            eng::logf("contentgen: the picture {} is in no patchwork", objects[i].name);
            return std::nullopt;
        }
    }
    // Only marked names can be multiples, so the count cannot exceed the wanted number; a lower
    // one means that some marked name lacks one of the two kinds.
    if (both != NAMES_BOTH_KINDS) {
        eng::logf("contentgen: {} names are both a single and a multiple, {} wanted", both, NAMES_BOTH_KINDS);
        return std::nullopt;
    }

    std::vector<std::vector<PlannedObject>> plans(n);
    for (int p = 0; p < n; ++p) {
        const PatchworkTarget& target = targets[p];
        for (int i : singles[p]) plans[p].push_back({&objects[i], 1, false});
        // Every multiple has two instances, one has the most, and the rest go one by one to random others.
        std::vector<int> counts(target.multiples, 2);
        if (target.multiples > 0) counts[0] = target.most_instances;
        int rest = target.multiple_instances - std::accumulate(counts.begin(), counts.end(), 0);
        // The limit is the room left in the multiples other than the first. For the clownfish, 38
        // * 2 + 7 = 83 of 126 instances are set, leaving 43 against room for 5 * 38 = 190.
        if (rest < 0 || rest > (target.most_instances - 2) * (target.multiples - 1)) {
            eng::logf("contentgen: {} instances cannot be shared among {} multiples of at most {}",
                      target.multiple_instances, target.multiples, target.most_instances);
            return std::nullopt;
        }
        // Index 0 is left out because it already holds the maximum. With a single multiple the
        // check above lets only a rest of 0 through, so the loop never draws.
        std::uniform_int_distribution<int> any(1, std::max(1, target.multiples - 1));
        while (rest > 0) {
            int m = any(rng);
            if (counts[m] < target.most_instances) {
                ++counts[m];
                --rest;
            }
        }
        // Otherwise the largest count would fall to the first multiple dealt in every patchwork.
        std::shuffle(counts.begin(), counts.end(), rng);
        for (int k = 0; k < target.multiples; ++k)
            plans[p].push_back({&objects[multiples[p][k]], counts[k], true});
    }
    return plans;
}

}  // namespace contentgen
