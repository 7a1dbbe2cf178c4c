// The sign-in service of the platform account.
#pragma once

#include <functional>
#include <string>

namespace pup {

// Takes its options through Configure and hands the outcome of Start to a callback, which tells a
// cancelled sign-in from a faulted one. SignOut reports nothing back.
class SignIn {
public:
    enum class Result { SignedIn, Cancelled, Faulted };

    struct Configuration {
        std::string webClientId;
        bool requestIdToken = false;
        bool requestEmail = false;
        bool useGameSignIn = false;
    };

    virtual ~SignIn() = default;

    virtual void Configure(const Configuration& configuration) = 0;
    virtual void Start(std::function<void(Result)> answer) = 0;
    virtual void SignOut() = 0;
};

}  // namespace pup
