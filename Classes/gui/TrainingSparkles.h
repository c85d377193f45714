// Keeps the training sparkles' animation file loaded while anything that plays them lives.
#pragma once

/// The slots of the training ground, the team list's rows and the pub's hero card share one file; each holds
/// one of these, and the last to go frees it.
class TrainingSparkles {
public:
    static constexpr const char* kFile = "datas/picture/cartoon/training/training.xml";

    TrainingSparkles();
    ~TrainingSparkles();
    TrainingSparkles(const TrainingSparkles&) = delete;
    TrainingSparkles& operator=(const TrainingSparkles&) = delete;

    /// How many hold the file now.
    static int users();
};
