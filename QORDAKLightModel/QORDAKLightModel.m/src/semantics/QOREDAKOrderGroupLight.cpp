/*
 * Hands out the order group of a light annotation as one list shared by its clients. GetMembers
 * builds the list from the kernel on the first call and then adds a reference for each further
 * caller. The extension and the list point at each other without counting: the list clears
 * m_members when it dies, and the extension calls Forget when it dies first.
 */
#include "QOREDAKOrderGroupLight.h"

#include <new>

#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORTypedList.h"
#include "lightkernel/QORIDAKLightModel.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKOrderGroupLight, QORTypeOfClass::DataExtension, "QORDAKLightDAK")
QOR_LTIE(QORIDAKOrderGroup, QOREDAKOrderGroupLight)

namespace {

// An annotation list that tells its extension when it goes.
class MemberList final : public QORTypedList<QORIDAKList> {
 public:
  // The watcher is the address of the extension's m_members, so the extension must outlive the
  // list or call Forget.
  explicit MemberList(QORIDAKList** watcher) noexcept : m_watcher(watcher) {}
  MemberList(const MemberList&) = delete;
  MemberList& operator=(const MemberList&) = delete;
  void Forget() noexcept { m_watcher = nullptr; }

 private:
  ~MemberList() override {
    // Without this, the next GetMembers would add a reference to a destroyed list.
    if (m_watcher) *m_watcher = nullptr;
  }

  QORIDAKList** m_watcher;
};

}  // namespace

QOREDAKOrderGroupLight::~QOREDAKOrderGroupLight() {
  // A client may still hold the list; its destructor would otherwise write into the destroyed
  // extension. With no list the cast gives null and nothing happens.
  if (auto* list = dynamic_cast<MemberList*>(m_members)) list->Forget();
}

HRESULT QOREDAKOrderGroupLight::GetMembers(QORIDAKList** members) try {
  if (!members) return E_FAIL;
  if (!m_members) {
    // The first reference is the caller's.
    QORIDAKList_var made = QORMakeOrNull<MemberList>(&m_members);
    if (!made) {
      QORNoteMemoryFailure();
      *members = nullptr;
      return E_FAIL;
    }
    const auto model = ExtendedAs<QORIDAKLightModel>();
    const QORLightMemberList* group = nullptr;
    if (model && SUCCEEDED(model->GetOrderGroup(&group)) && group) {
      int added = 0;
      for (QORBaseUnknown* member : *group) {
        if (!member) continue;
        const auto component = QORQuery<QORIDAKComponent>(member);
        if (!component) continue;
        // Leaving here releases the unfinished list through `made`; m_members is still null, so
        // the next call starts again.
        if (FAILED(made->Add(component, added))) return E_FAIL;  // memory ran out
        // Counts accepted members only: for A, null, B the positions passed are 0 and 1.
        ++added;
      }
    }
    // Set only once the list is complete, and before Detach empties `made`.
    m_members = made.get();
    *members = made.Detach();
    return S_OK;
  }
  m_members->AddRef();
  *members = m_members;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
