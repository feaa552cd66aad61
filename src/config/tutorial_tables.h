/*
 * Declares the tables that drive the tutorial, each as a row struct whose FIELDS list names its
 * columns and a ConfigTable that looks rows up by them. A trigger's rows and a step's property
 * rows are found by group, while a step itself is found by its unique name. The tables meet only
 * through equal texts in TriggerCondition and TutorialStep.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The tutorial's steps and their order.
struct TutorialStarterConfigLibData {
    std::string TutorialStep;
    std::string TriggerCondition;
    std::string NextStep;
    int32_t SkipStep = 0;
    FIELDS(TutorialStep, TriggerCondition, NextStep, SkipStep)
};

struct TutorialStarterConfig final : ConfigTable<TutorialStarterConfig, TutorialStarterConfigLibData> {
    Index<&Row::TutorialStep> Index_TutorialStep{this};
};

/// How a step is presented.
struct TutorialStarterPropertiesConfigLibData {
    std::string Dummy;
    std::string TutorialStep;
    std::string Property;
    int32_t ValueInt = 0;
    std::string ValueString;
    FIELDS(Dummy, TutorialStep, Property, ValueInt, ValueString)
};

struct TutorialStarterPropertiesConfig final
    : ConfigTable<TutorialStarterPropertiesConfig, TutorialStarterPropertiesConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    // A step can have several rows, one for each Property, so they are read as a group. Dummy
    // serves as the key of a single row.
    Group<&Row::TutorialStep> Group_TutorialStep{this};
};

/// What starts a chain of steps: all the rows of a trigger must hold.
struct TutorialTriggerConfigLibData {
    std::string Dummy;
    std::string TriggerCondition;
    std::string Condition;
    std::string RequiredTriggerCondition;
    int32_t ValueInt = 0;
    std::string ValueString;
    FIELDS(Dummy, TriggerCondition, Condition, RequiredTriggerCondition, ValueInt, ValueString)
};

struct TutorialTriggerConfig final : ConfigTable<TutorialTriggerConfig, TutorialTriggerConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::TriggerCondition> Group_TriggerCondition{this};
};

} // namespace ct
