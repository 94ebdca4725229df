/*
 * Runs a read callback for each listed database, with one thread per distinct name, and hands back
 * the callbacks' exceptions by index instead of throwing them. The calling thread first groups the
 * indexes by name and prepares a cached Connection for each group, so no two threads use the same
 * reader.
 */
#include <thread>

#include "hostdb/Impl.h"

namespace valtriq::hostdb {

namespace {

// The reads of one database, in the order named.
struct Group {
    Connection* reader = nullptr;
    std::vector<std::size_t> indexes;
};

}  // namespace

std::vector<std::exception_ptr> Connection::readEach(
    const std::vector<std::string>& databases,
    const std::function<void(std::size_t index, Connection& connection)>& read) {
    Impl& c = *impl_;
    if (!c.attaching) c.attaching = std::make_shared<std::mutex>();
    // The readers are made here, on the calling thread; each is then used by one thread.
    std::vector<Group> groups;
    // For databases {"A", "B", "A"} the groups are A with indexes 0 and 2, and B with index 1.
    std::map<std::string, std::size_t> groupOf;
    for (std::size_t i = 0; i < databases.size(); ++i) {
        const std::string& name = databases[i];
        auto [at, fresh] = groupOf.try_emplace(name, groups.size());
        if (fresh) {
            std::unique_ptr<Connection>& reader = c.readers[name];
            if (!reader) {
                reader = std::make_unique<Connection>();
                reader->impl_->attaching = c.attaching;
            }
            // A cached reader may hold parameters from an earlier call, so they are replaced when
            // they differ.
            if (reader->impl_->params != c.params) {
                reader->clearParams();
                for (const std::string& p : c.params) reader->addParam(p);
            }
            reader->setDatabaseName(name);
            groups.push_back(Group{reader.get(), {}});
        }
        groups[at->second].indexes.push_back(i);
    }
    std::vector<std::exception_ptr> errors(databases.size());
    const auto readGroup = [&](const Group& g) {
        for (std::size_t i : g.indexes) {
            try {
                read(i, *g.reader);
            } catch (...) {
                // Each index belongs to one group, so the threads write different elements and
                // need no lock. The group's later reads still run.
                errors[i] = std::current_exception();
            }
        }
    };
    if (groups.size() == 1) {
        readGroup(groups.front());
        return errors;
    }
    {
        // The jthreads join when this block ends, so errors is complete before it is returned.
        std::vector<std::jthread> threads;
        threads.reserve(groups.size());
        for (const Group& g : groups) threads.emplace_back(readGroup, std::cref(g));
    }
    return errors;
}

}  // namespace valtriq::hostdb
