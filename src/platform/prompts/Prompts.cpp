#include "platform/prompts/Prompts.h"
