// replaced by the Qt window layer
