#include "frame/pop_up_mess.h"

#include "frame/text_need_translate.h"

namespace pup {

void PopUpMess::OpenMe(const std::string& term) {
    // A toast that still shows starts over, or the second message could vanish unread.
    node.Hide();
    desText->localize->SetTerm(term);
    SetRect();
    node.Show();
    node.MakeLastChild();
}

}  // namespace pup
