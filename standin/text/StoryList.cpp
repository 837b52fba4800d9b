/*
 * Walks all objects of its database and lists the UIDs of those whose class is `kStoryBoss`, in
 * the order the walk meets them; without a database the list stays empty.
 */
#include "database/DataBase.h"
#include "host/text/IStoryList.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StoryList final : public CVoUnknown<IStoryList> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetStories() const override {
        UIDList stories(GetDataBase(this));
        if (!stories.GetDataBase()) return stories;
        for (const VoControllingUnknown* object : DataBase::Of(*stories.GetDataBase()).Objects()) {
            if (object->GetClassID() == kStoryBoss) stories.Append(object->GetUID());
        }
        return stories;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StoryList);
