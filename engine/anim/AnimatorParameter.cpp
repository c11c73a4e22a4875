/*
 * Gives the word for a parameter kind used in error messages; Max and values outside the enum give
 * "?".
 */
#include "engine/anim/AnimatorParameter.h"

namespace wd {

const char* AnimatorParameter::KindName(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return "bool";
        case Kind::Integer:
            return "integer";
        case Kind::Trigger:
            return "trigger";
        case Kind::Max:
            break;
    }
    return "?";
}

}  // namespace wd
