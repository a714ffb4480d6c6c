#include "online/objPlayerNamesUpdate.hpp"
